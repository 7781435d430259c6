/*
 * Brings movies and draw data up to date, paints the canvas, and saves it with the web pages on
 * top.
 */
#include "platform/backend/Screenshot.h"

#include <QBuffer>

#include "platform/backend/Canvas.h"
#include "platform/backend/MediaProbe.h"
#include "platform/draw/Renderer.h"
#include "platform/io/Files.h"

void SaveScreenshot(const std::filesystem::path& file) {
    MediaProbe::RefreshMovies();
    Renderer::Refresh();
    Canvas::Paint();
    // The copy keeps the pages out of the canvas's own image.
    QImage picture = Canvas::Image().copy();
    MediaProbe::PaintPages(picture);

    QBuffer png;
    picture.save(&png, "PNG");
    Files::Write(std::filesystem::absolute(file), png.data().toStdString());
}
