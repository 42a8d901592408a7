#include "InstallCampaign.h"
