#pragma once
// SILKLINE_FOR_EACH(M, context, a, b, c) is M(context, a) M(context, b) M(context, c): how the
// registration macros name each member once and still get its text and its type. Up to 256
// arguments.

#define SILKLINE_PARENS ()
#define SILKLINE_EXPAND(...) \
    SILKLINE_EXPAND4(SILKLINE_EXPAND4(SILKLINE_EXPAND4(SILKLINE_EXPAND4(__VA_ARGS__))))
#define SILKLINE_EXPAND4(...) \
    SILKLINE_EXPAND3(SILKLINE_EXPAND3(SILKLINE_EXPAND3(SILKLINE_EXPAND3(__VA_ARGS__))))
#define SILKLINE_EXPAND3(...) \
    SILKLINE_EXPAND2(SILKLINE_EXPAND2(SILKLINE_EXPAND2(SILKLINE_EXPAND2(__VA_ARGS__))))
#define SILKLINE_EXPAND2(...) \
    SILKLINE_EXPAND1(SILKLINE_EXPAND1(SILKLINE_EXPAND1(SILKLINE_EXPAND1(__VA_ARGS__))))
#define SILKLINE_EXPAND1(...) __VA_ARGS__

#define SILKLINE_FOR_EACH(macro, context, ...) \
    __VA_OPT__(SILKLINE_EXPAND(SILKLINE_FOR_EACH_NEXT(macro, context, __VA_ARGS__)))
#define SILKLINE_FOR_EACH_NEXT(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(SILKLINE_FOR_EACH_AGAIN SILKLINE_PARENS(macro, context, __VA_ARGS__))
#define SILKLINE_FOR_EACH_AGAIN() SILKLINE_FOR_EACH_NEXT
