#include "FolderListWidget.h"
