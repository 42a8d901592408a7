#include "CampaignAssembly.h"
