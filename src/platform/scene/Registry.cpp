#include "platform/scene/Registry.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <typeinfo>

namespace engine {

namespace {
struct Pending {
    std::type_index type;
    std::function<void()> build;
    bool done = false;
};
std::vector<Pending>& PendingList() {
    static std::vector<Pending> list;
    return list;
}
bool gBuilding = false;
}  // namespace

std::string WriteContext::PathOf(const GameObject& object) const { return object.Path(); }
std::string WriteContext::TemplateName(const GameObject& object) const { return object.Path(); }

std::string DescribeJson(const Json& v) {
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list of " + std::to_string(v.size());
    if (v.is_object()) return "an object";
    std::string s = v.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

bool JsonWhole(const Json& j, long long min, unsigned long long max, long long& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > max) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<long long>();
        if (i < min || (i > 0 && static_cast<unsigned long long>(i) > max)) return false;
        out = i;
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 2^63 bounds what a long long holds; compare in double before converting.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(min) || d >= 9.2e18 ||
            d > static_cast<double>(max)) {
            return false;
        }
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

bool JsonReal(const Json& j, bool asFloat, double& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    if (asFloat && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = d;
    return true;
}

double JsonFloat(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);  // written as null: JSON has no infinity
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

bool ParseColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + static_cast<std::size_t>(k)];
            x *= 16;
            if (ch >= '0' && ch <= '9') x += static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f') x += static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') x += static_cast<unsigned>(ch - 'A' + 10);
            else return false;
        }
        v[i] = x;
    }
    out = {static_cast<float>(v[0]) / 255.0f, static_cast<float>(v[1]) / 255.0f, static_cast<float>(v[2]) / 255.0f,
           static_cast<float>(v[3]) / 255.0f};
    return true;
}

std::string FormatColor(const Color& c) {
    auto byte = [](float f) {
        float x = f < 0 ? 0 : (f > 1 ? 1 : f);
        return static_cast<unsigned>(x * 255.0f + 0.5f);
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

std::string ComponentTypeName(const Component& c) { return std::string(c.TypeName()); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (&other == this) return true;
    for (const TypeInfo* b : bases) {
        if (b == &other) return true;
    }
    return false;
}

void TypeRegistry::AddPending(std::type_index type, std::function<void()> build) {
    PendingList().push_back(Pending{type, std::move(build)});
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    if (!gBuilding) {
        gBuilding = true;
        // Registrations may arrive later (a test's own components); build whatever is new.
        for (std::size_t i = 0; i < PendingList().size(); ++i) {
            if (!PendingList()[i].done) registry.Ensure(PendingList()[i].type);
        }
        gBuilding = false;
    }
    return registry;
}

TypeInfo& TypeRegistry::Ensure(std::type_index type) {
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    for (auto& p : PendingList()) {
        if (p.type == type && !p.done) {
            p.done = true;
            p.build();
            return *byType_.at(type);
        }
    }
    std::fprintf(stderr, "silkline: a registered type names an unregistered base %s\n", type.name());
    std::abort();
}

TypeInfo& TypeRegistry::Create(std::string name, std::type_index type) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = type;
    TypeInfo& ref = *info;
    byName_[name] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [n, t] : byName_) out.push_back(t.get());
    return out;
}

}  // namespace engine
