#pragma once
// A button calls a registered operation of a component when a press on it is released over it.
// While pressed it is drawn darker and a little smaller, so a finger feels the hit.

#include <string>

#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

// The optional argument handed to the operation: null, a boolean, a number or a text.
struct ButtonArgument {
    Json value;
};

template <>
struct FieldTraits<ButtonArgument> {
    static const char* Expected() { return "null, a boolean, a number or a text"; }
    static Json Write(const ButtonArgument& a, const WriteContext&) { return a.value; }
    static void Read(ButtonArgument& a, const Json& j, ReadContext& ctx) {
        if (j.is_null() || j.is_boolean() || j.is_number() || j.is_string())
            a.value = j;
        else
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(ButtonArgument&, const RemapTable&) {}
};

class UIButton final : public Component {
public:
    // Raised for every press, just before the bound operation runs (which may leave the scene), so
    // the game can answer every button alike: a click sound.
    static inline Event<const UIButton&> eventClick;

    Handle<Component> target;
    std::string method;
    ButtonArgument argument;
    // False for a button that makes its own sound when pressed, so it is not heard twice.
    bool clickSound = true;

    // Calls the bound operation now. False (and a log line naming the button, also put in error
    // when given) when the target is gone or the operation is unknown or refuses the argument.
    bool Click(std::string* error = nullptr);
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }

private:
    bool pressed_ = false;
};

}  // namespace engine
