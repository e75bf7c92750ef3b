// The parts of ISO/IEC 8859, the single-byte tables a broadcast may name for the text of a service name.
#pragma once

// The code point of byte in part parte (1 to 11 and 13 to 16); 0xFFFD for a byte the part leaves unassigned and
// for a part that does not exist. Bytes below 0xA0 are the same in every part.
char32_t UnicodeDaIso8859(int parte, unsigned char byte);
