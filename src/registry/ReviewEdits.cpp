#include "ReviewEdits.h"
