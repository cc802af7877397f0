#pragma once
// What `silkline --list-components` prints: every component type the registry knows, with its
// fields as scene files name them, what each field takes and the value it has when the scene
// leaves it alone. Read from the registry itself, so the list cannot drift from the code.

#include <string>

namespace silkline::app {

std::string ListComponents();

}  // namespace silkline::app
