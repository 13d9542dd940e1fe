#include "common/resources.h"

#include <QtGlobal>

static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace prestador {

void initResources() {
    static const bool done = (registerResources(), true);
    (void)done;
}

}  // namespace prestador
