#include "bake/Picture.h"
