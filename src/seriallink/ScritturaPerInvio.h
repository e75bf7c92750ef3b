// The list written to the temporary file that a transfer sends to the decoder, and what came of the write, told in
// one message: a failure first, naming the file, then what led to it (a limit of the decoder's list type, a runtime
// error); after a write, what the file leaves out.
#pragma once

#include <functional>
#include <string>

// True when scrivi wrote percorso.
bool ScriviPerInvio(const std::string& percorso, const std::function<bool()>& scrivi);
