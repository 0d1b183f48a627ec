#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"

// The position of a face's extreme vertex, where its orientation sign is
// read: the smallest Y, on equal Y the larger X, on a full tie the earlier
// position.
int SzelsoPozicio(const tAlakzat& alakzat, const std::vector<std::int32_t>& csucsSzamok);
