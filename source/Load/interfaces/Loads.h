#pragma once

// Everything that a client of the component needs.

#include "interfaces/IVOMBucklingEnforcedDisplacementLoad.h"
#include "interfaces/IVOMBucklingForceMomentLoad.h"
#include "interfaces/IVOMBucklingUniformDistributedLoad.h"
#include "interfaces/IVOMDummyLoad.h"
#include "interfaces/IVOMDynamicConcentratedLoad.h"
#include "interfaces/IVOMDynamicForceMomentLoad.h"
#include "interfaces/IVOMDynamicLoadFrequencyDependence.h"
#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "interfaces/IVOMDynamicUniformDistributedLoad.h"
#include "interfaces/IVOMEnforcedDisplacementLoad.h"
#include "interfaces/IVOMEnforcedMotionLoad.h"
#include "interfaces/IVOMForceMomentLoad.h"
#include "interfaces/IVOMGravityLoad.h"
#include "interfaces/IVOMLoadDefinitionSet.h"
#include "interfaces/IVOMScalarForceLoad.h"
#include "interfaces/IVOMScalarMomentLoad.h"
#include "interfaces/IVOMUniformDistributedLoad.h"
#include "interfaces/IVOMVariablePressure.h"
#include "interfaces/TypeNames.h"
