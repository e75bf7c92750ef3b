// Two running copies of the program on one X11 desktop: the first copies items (or a text field's text, which it also
// selects) and stays alive to serve the clipboard, the second pastes them and checks its list (or its field).
#pragma once

// The roles this test program plays when started with --ruolo=...: "scenario" (run under an X server: starts the
// two copies for each kind of item and reports), "copia <kind>" and "incolla <kind>", the kind "campo" for a text
// field's text. The exit status is 0 when the role succeeded.
int EseguiRuolo(int argc, char** argv);
