// One Qt application object for every test of a layer that paints: a QGuiApplication for
// the graph objects, a QApplication for the widget layers (VIRK_TEST_WIDGETS). The home
// folder is one of the test program's own, so that files proposed in the user's folders
// never land in the real one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>

#ifdef VIRK_TEST_WIDGETS
#include <QApplication>
using ApplicationTest = QApplication;
#else
#include <QGuiApplication>
using ApplicationTest = QGuiApplication;
#endif

namespace {

class EnvironnementQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        maison_ = std::make_unique<QTemporaryDir>();
        ancienneMaison_ = qgetenv("HOME");
        qputenv("HOME", maison_->path().toLocal8Bit());
        if (!ApplicationTest::instance()) {
            static int argc = 1;
            static char nom[] = "test";
            static char* argv[] = {nom, nullptr};
            application_ = std::make_unique<ApplicationTest>(argc, argv);
        }
    }
    void TearDown() override
    {
        application_.reset();
        if (ancienneMaison_.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", ancienneMaison_);
        maison_.reset();
    }

private:
    std::unique_ptr<ApplicationTest> application_;
    std::unique_ptr<QTemporaryDir> maison_;
    QByteArray ancienneMaison_;
};

const auto* const enregistre = ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

}  // namespace
