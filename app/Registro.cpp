/*
 * Sets Qt's message pattern and category filter, both process-wide; messages logged before the
 * call keep the earlier format and filter.
 */
#include "app/Registro.h"

#include <QLoggingCategory>
#include <QString>

void prepararRegistro(bool detalhado) {
    qSetMessagePattern(QStringLiteral(
        "%{time yyyy-MM-dd'T'hh:mm:ss.zzz} %{if-category}%{category}: %{endif}%{message}"));
    QLoggingCategory::setFilterRules(detalhado ? QStringLiteral("sentinax.*.info=true")
                                               : QStringLiteral("sentinax.*.info=false"));
}
