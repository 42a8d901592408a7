#include "Form4.h"
