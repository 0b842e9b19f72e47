#pragma once

// All that the file of a ground animal needs.

#include "game/behaviour/sets.h"
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"
