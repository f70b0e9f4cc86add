#pragma once

#include "app/ClienteSentinax.h"

#include <QTest>
#include <gtest/gtest.h>

// Runs events until the client's calls and downloads are over and their outcomes shown, as they
// were once the call that started them returned when they ran on the GUI thread.
inline void aguardarCliente(const ClienteSentinax& cliente) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cliente.ocupado(); }, 60000));
}
