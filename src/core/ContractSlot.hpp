#pragma once
// Where a lower layer finds the one component of a higher layer that answers a contract of core/
// (the HUD, the level's screens, the ad manager). The component provides itself when it is created
// and withdraws when it is removed; the slot holds it weakly, so a provider that died reads empty
// and every call through the contract then does nothing.
//
//   ContractSlot<IHud>::Provide(*this, *this);      // in the provider's OnCreate
//   if (IHud* hud = ContractSlot<IHud>::Get()) ...   // in the contract's calls

#include "platform/object/ClassState.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

template <class Contract>
class ContractSlot final {
public:
    // The provider created last takes the slot, as a singleton's does.
    static void Provide(engine::Component& owner, Contract& contract) {
        (void)slotClearedWithRuntime_;  // naming it here registers the reset for every contract
        owner_.Reset(&owner);
        contract_ = &contract;
    }
    // Empties the slot only if owner is what it holds.
    static void Withdraw(const engine::Component& owner) {
        if (owner_.Get() != &owner) return;
        owner_.Reset();
        contract_ = nullptr;
    }
    [[nodiscard]] static Contract* Get() { return owner_.Get() != nullptr ? contract_ : nullptr; }

private:
    static inline engine::Handle<engine::Component> owner_;
    static inline Contract* contract_ = nullptr;
    // A new run starts with nobody answering.
    static inline const bool slotClearedWithRuntime_ = engine::ClassState::OnRuntimeCreated([] {
        owner_.Reset();
        contract_ = nullptr;
    });
};

}  // namespace silkline
