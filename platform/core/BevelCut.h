#pragma once

// The look of one ring of a bevelled frame: none, sunk in, raised, or a
// flat line in the shadow colour.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
