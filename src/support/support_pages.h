#pragma once

// The pages' addresses are the core's: it decides which one a menu command opens.
#include "core/app/support_pages.h"
