#pragma once

#include "generated/ManagerTie.h"

/// Names the manager binding of a type and defines its two creators. It stands after the type's object binding.
#define PELLMARK_DEFINE_CREATORS(Type)                                                                                 \
    using Type##ManagerTie = ManagerTie<Type##Manager, Type>;                                                          \
                                                                                                                       \
    ZELIService PellmarkCommon::get##Type##Manager(const ObjectFactoryHandle& factory) {                               \
        return createBinding<Type##ManagerTie>(factory);                                                               \
    }                                                                                                                  \
                                                                                                                       \
    ZELIService PellmarkCommon::get##Type(const ManagerHandle& manager, const DynamicPersistentHandle& object,         \
                                          ConstructOption option) {                                                    \
        return createBinding<Type##Tie>(manager, object, option);                                                      \
    }
