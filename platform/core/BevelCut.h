#pragma once

// The look of one ring of a bevelled frame: none, sunk in, raised, or a
// flat ring (each drawing routine says in which colour).
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
