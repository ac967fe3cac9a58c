#include "support/recording_progress.hpp"
