#include "toolkit/atspi_gaps.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace orvandel {

namespace {

// The names the bridge itself uses: its connection to the accessibility
// bus, and the object paths of the application and of each accessible.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kApplicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");

QString pathOf(QAccessibleInterface* object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(object));
}

// An AT-SPI object reference: the sender's bus name and an object path.
QVariant reference(const QDBusConnection& bus, const QString& path)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << bus.baseService() << QDBusObjectPath(path);
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

void sendFocusLost(QAccessibleInterface* object)
{
    const QDBusConnection bus(kBridgeConnection);
    if (!object || !bus.isConnected())
        return;
    const QString path = pathOf(object);
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << QStringLiteral("focused") << 0 << 0 << QVariant::fromValue(QDBusVariant(0))
           << reference(bus, kApplicationPath);
    bus.send(signal);
}

} // namespace orvandel

#else

namespace orvandel {

void sendFocusLost(QAccessibleInterface*) {}

} // namespace orvandel

#endif
