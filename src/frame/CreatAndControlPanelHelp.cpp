#include "frame/CreatAndControlPanelHelp.h"

int CreatAndControlPanelHelp::countClickHelpPanel = 0;
