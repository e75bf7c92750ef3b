// A wait for a state that another thread or process reaches, asked again and again until it holds. Its guard, far
// beyond what any state needs on a busy machine and far below CTest's own limit, only turns a hang into a failure:
// it bounds nothing a test measures.
#pragma once

#include <chrono>
#include <functional>

constexpr std::chrono::seconds GuardiaStato{60};

// True once raggiunto answers true; false when the guard passed first.
bool AttendiStato(const std::function<bool()>& raggiunto);
