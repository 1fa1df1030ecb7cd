#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

// The macros that write a binding's slots. Each takes only the name of an operation: the signature comes from the
// class's `Interface`, and the call goes to the operation of the same name on its `implementation()`.

namespace ZEL::VOM::generated {

template <class Operation>
struct Signature;

template <class R, class Interface, class... Parameters>
struct Signature<R (Interface::*)(Parameters...)> {
    using Result = R;
    using ParameterList = std::tuple<Parameters...>;
};

template <class Operation>
using ResultOf = typename Signature<Operation>::Result;

template <class Operation, std::size_t Index>
using ParameterOf = std::tuple_element_t<Index, typename Signature<Operation>::ParameterList>;

} // namespace ZEL::VOM::generated

#define PELLMARK_LIST_0(item, name)
#define PELLMARK_LIST_1(item, name) item(name, 0)
#define PELLMARK_LIST_2(item, name) PELLMARK_LIST_1(item, name), item(name, 1)
#define PELLMARK_LIST_3(item, name) PELLMARK_LIST_2(item, name), item(name, 2)
#define PELLMARK_LIST_4(item, name) PELLMARK_LIST_3(item, name), item(name, 3)
#define PELLMARK_LIST_7(item, name) PELLMARK_LIST_4(item, name), item(name, 4), item(name, 5), item(name, 6)

#define PELLMARK_PARAMETER(name, n) ::ZEL::VOM::generated::ParameterOf<decltype(&Interface::name), n> argument##n
#define PELLMARK_ARGUMENT(name, n) std::forward<decltype(argument##n)>(argument##n)

/// The slot of an operation with `arity` parameters. Further macro arguments are added to every call.
#define PELLMARK_FORWARD(name, arity, ...)                                                                             \
    ::ZEL::VOM::generated::ResultOf<decltype(&Interface::name)> name(PELLMARK_LIST_##arity(PELLMARK_PARAMETER, name))  \
        override {                                                                                                     \
        return this->implementation().name(PELLMARK_LIST_##arity(PELLMARK_ARGUMENT, name) __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The set and get slots of a value.
#define PELLMARK_FORWARD_VALUE(Name)                                                                                   \
    PELLMARK_FORWARD(set##Name, 1)                                                                                     \
    PELLMARK_FORWARD(get##Name, 0)

/// The checkset and clearset slots of a set flag.
#define PELLMARK_FORWARD_FLAG(Name)                                                                                    \
    PELLMARK_FORWARD(checkset##Name, 0)                                                                                \
    PELLMARK_FORWARD(clearset##Name, 0)

/// All four slots of an attribute.
#define PELLMARK_FORWARD_ATTRIBUTE(Name)                                                                               \
    PELLMARK_FORWARD_VALUE(Name)                                                                                       \
    PELLMARK_FORWARD_FLAG(Name)

/// The four slots of an attribute whose set and get both take `arity` parameters.
#define PELLMARK_FORWARD_RECORD(Name, arity)                                                                           \
    PELLMARK_FORWARD(set##Name, arity)                                                                                 \
    PELLMARK_FORWARD(get##Name, arity)                                                                                 \
    PELLMARK_FORWARD_FLAG(Name)
