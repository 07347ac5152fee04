#pragma once
// The stand-in for the old language run time in one include: its numbers, dates and text.
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
