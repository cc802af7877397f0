#pragma once
// The names of the field-traits and record templates alone, for a value type that lets its traits
// reach its private parts (friend struct engine::FieldTraits<...> or RecordFields<...>) without
// including JSON. The traits themselves are in FieldTraits.hpp.

namespace engine {

template <class F, class Enable = void>
struct FieldTraits;
template <class R>
struct RecordFields;

}  // namespace engine
