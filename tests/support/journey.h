#pragma once

#include "drive/playthrough.h"

#include <gtest/gtest.h>

/// The whole game under test. A control that is not on screen throws, and so fails the test.
using Journey = drive::Playthrough;
using JourneyOptions = drive::PlaythroughOptions;
using drive::TemporaryFolder;
