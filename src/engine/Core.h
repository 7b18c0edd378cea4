#pragma once

// What nearly every component is written with.

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Asset.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Template.h"
#include "engine/math/Random.h"
#include "engine/world/Component.h"
#include "engine/world/Scene.h"
#include "engine/world/Singletons.h"
#include "engine/world/Time.h"
