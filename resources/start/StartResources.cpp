// Registers the launcher's pictures (compiled in as Qt resources under ":/start/").
#include "resources/start/StartResources.h"
#include <QtCore/qglobal.h>
#include <QtCore/qresource.h>

void InitStartResources() { Q_INIT_RESOURCE(start_art); }
