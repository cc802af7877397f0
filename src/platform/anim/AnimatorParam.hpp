#pragma once
// A parameter of an animator named once and found by its place afterwards. Code that feeds the
// animator every frame (the hero's speed and state) holds one of these per parameter, so a set is
// a look-up by place instead of a search by name. The place is learnt at the first set and learnt
// again whenever the animator's parameters are laid out anew (a reset, another controller, another
// animator); a parameter the controller lacks behaves exactly as a set by name does.
//
//   engine::AnimatorParam velocityX{"velocityX"};
//   animator->SetFloat(velocityX, speed);

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class AnimatorParam final {
public:
    explicit AnimatorParam(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    friend class Animator;
    std::string name_;
    // The animator layout the place was learnt in: every layout of every animator has its own
    // number, so a place is never used in a layout it was not learnt in.
    mutable std::uint64_t layout_ = 0;
    mutable std::size_t place_ = 0;
};

}  // namespace engine
