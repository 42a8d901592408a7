#include "StorableText.h"
