#include "common/runtime_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace prestador {

void prepareProcessEnvironment() {
    const QString runtime = QDir::tempPath() + QStringLiteral("/prestador-runtime-%1").arg(getuid());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        const QFileInfo shared(QStringLiteral("/tmp/firebird"));
        const bool usable = shared.exists() ? shared.isWritable() : QFileInfo(QDir::tempPath()).isWritable();
        if (!usable) {
            const QString lock = runtime + QStringLiteral("/firebird-lock");
            QDir().mkpath(lock);
            qputenv("FIREBIRD_LOCK", lock.toLocal8Bit());
        }
    }
}

}  // namespace prestador
