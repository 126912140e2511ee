#pragma once
// The whole COM runtime in one include.

#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/guid.h"
#include "platform/com/interfaces.h"
#include "platform/com/safearray.h"
#include "platform/com/types.h"
#include "platform/com/variant.h"
