// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/url.h"

#include <gtest/gtest.h>

#include <QUrlQuery>
#include <vector>

namespace {

using platform::ENavegador;
using platform::TpvlUrl;

// This is the exact text every refusal or failure is expected to carry in ENavegador::what().
const char* const kError = "No se puede activar el navegador predeterminado";

// A launcher whose desktop opener is recorded instead of run.
struct UrlFalsa {
    // The real desktop opener is swapped for a lambda that records each QUrl it is handed and
    // returns abre. Passing false stands for a desktop that fails to open the address.
    UrlFalsa(bool abre = true) {
        url.FijarAbridor([this, abre](const QUrl& u) {
            abiertas.push_back(u);
            return abre;
        });
    }
    TpvlUrl url;
    std::vector<QUrl> abiertas;
};

TEST(TpvlUrl, OpensWebAddressesAsBuiltByTheLookUps) {
    UrlFalsa f;
    EXPECT_EQ(f.url.UrlShowCommand, platform::TUrlShowCmd::ssShowDefault);
    // The blanks in the query are passed on as they are. Decoding the "q" item of the opened QUrl
    // gives the same text back.
    f.url.Url = QStringLiteral("https://www.google.com/search?q=Colores ARCO IRIS");
    f.url.Execute();
    ASSERT_EQ(f.abiertas.size(), 1u);
    EXPECT_EQ(f.abiertas[0].host(), QStringLiteral("www.google.com"));
    EXPECT_EQ(QUrlQuery(f.abiertas[0]).queryItemValue(QStringLiteral("q")), QStringLiteral("Colores ARCO IRIS"));

    // Non-ASCII letters in the path must come out unchanged in the QUrl's path.
    f.url.Url = QStringLiteral("https://es.wikipedia.org/wiki/Ñandú_Común");
    f.url.Execute();
    ASSERT_EQ(f.abiertas.size(), 2u);
    EXPECT_EQ(f.abiertas[1].path(), QStringLiteral("/wiki/Ñandú_Común"));
}

TEST(TpvlUrl, AnythingButAWebAddressIsRefusedWithoutReachingTheDesktop) {
    // Each of these must throw ENavegador and never reach the opener: empty or blank text,
    // non-addresses, a scheme without a host, file, javascript and ftp schemes, local paths and
    // shell syntax.
    const char* const casos[] = {
        "",
        "   ",
        "no es una dirección",
        "http://",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://ftp.example.com/x",
        "/usr/bin/xterm",
        "; rm -rf ~",
        "$(reboot)",
    };
    for (const char* caso : casos) {
        // A fresh recorder for each case keeps abiertas limited to what that one case opened.
        UrlFalsa f;
        f.url.Url = QString::fromUtf8(caso);
        try {
            f.url.Execute();
            ADD_FAILURE() << "accepted: " << caso;
        } catch (const ENavegador& e) {
            EXPECT_STREQ(e.what(), kError) << caso;
        }
        EXPECT_TRUE(f.abiertas.empty()) << caso;
    }
}

TEST(TpvlUrl, ADesktopThatCannotOpenTheAddressRaisesTheError) {
    UrlFalsa f(false);
    f.url.Url = QStringLiteral("https://dle.rae.es/?w=sopa");
    // The opener is still called once. Its false return is what raises the error.
    EXPECT_THROW(f.url.Execute(), ENavegador);
    EXPECT_EQ(f.abiertas.size(), 1u);
}

} // namespace
