#pragma once
// How a BulletTemplate field reads: like any template reference, and the template must hold a
// BulletEnemyManager (on its root or below it), else the field's error says so.

#include <string>

#include "enemies/BulletEnemyManager.hpp"
#include "enemies/BulletTemplate.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <>
struct FieldTraits<silkline::BulletTemplate> {
    static const char* Expected() { return "a bullet template (a template file or an object path)"; }
    static Json Write(const silkline::BulletTemplate& r, const WriteContext& ctx) {
        if (GameObject* o = r.Get()) return ctx.TemplateName(*o);
        return nullptr;
    }
    static void Read(silkline::BulletTemplate& r, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            r.object.Reset();
        } else if (j.is_string()) {
            ctx.ResolveTemplate(j.get<std::string>(), [&r](GameObject* o) -> std::string {
                if (o != nullptr && o->GetComponentInChildren<silkline::BulletEnemyManager>(true) == nullptr)
                    return "\"" + o->name + "\" is not a bullet: it has no BulletEnemyManager";
                r.object.Reset(o);
                return "";
            });
        } else {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
        }
    }
    static void Remap(silkline::BulletTemplate& r, const RemapTable& t) {
        if (GameObject* o = r.Get()) r.object.Reset(t.Map(o));
    }
};

}  // namespace engine
