// The null sound device has everything inline; this file keeps the library non-empty.
#include "platform/NullSound.h"
