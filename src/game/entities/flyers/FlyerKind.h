#pragma once

// All that the file of a flyer needs.

#include "game/behaviour/flyerBehaviours.h"
#include "game/behaviour/sets.h"
#include "game/entities/Bird.h"
#include "game/entities/Kind.h"
