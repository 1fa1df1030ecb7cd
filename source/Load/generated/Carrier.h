#pragma once

#include <memory>

namespace ZEL::VOM::generated {

/// An interface together with the object that its slots lead to, which it owns.
template <class ImplementationType, class InterfaceType>
class Carrier : public InterfaceType {
public:
    using Implementation = ImplementationType;
    using Interface = InterfaceType;

    Implementation& implementation() const { return *implementation_; }

protected:
    ~Carrier() = default;

    /// False while the object is being built or destroyed.
    bool hasImplementation() const { return implementation_ != nullptr; }

    /// The last step of a binding's construction, since the object is given the binding.
    template <class... Arguments>
    void createImplementation(const Arguments&... arguments) {
        implementation_ = std::make_unique<Implementation>(arguments...);
    }

    /// The first step of a binding's destruction, while the object can still use the binding.
    void destroyImplementation() { implementation_.reset(); }

private:
    std::unique_ptr<Implementation> implementation_;
};

} // namespace ZEL::VOM::generated
