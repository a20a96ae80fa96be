#include <gtest/gtest.h>

#include "crossword/core/ArquivoQZC.h"
