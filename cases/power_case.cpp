#include "cases/power_case.h"
