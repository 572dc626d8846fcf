// The yardstick for launch time and memory: Qt's Graphics View with nothing in it.

#include <QApplication>
#include <QGraphicsView>

int main(int argc, char **argv)
{
    const QApplication qt(argc, argv);
    QGraphicsScene scene;
    scene.setBackgroundBrush(Qt::darkBlue);
    QGraphicsView view(&scene);
    view.resize(480, 800);
    view.show();
    return QApplication::exec();
}
