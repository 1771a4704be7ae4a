// Registers the folder setup's pictures (compiled in as Qt resources under ":/folders/").
#include "resources/folders/FoldersResources.h"
#include <QtCore/qglobal.h>
#include <QtCore/qresource.h>

void InitFoldersResources() { Q_INIT_RESOURCE(folders_art); }
