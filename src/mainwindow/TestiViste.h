// The row texts of the views now live with the model, so that the editors' dialogs share them.
#pragma once

#include "model/TestiViste.h"
