#include "interface/ui/ui_test_fixture.h"
