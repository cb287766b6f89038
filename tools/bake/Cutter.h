/// Cuts marked-up drawings into movies, layers and pictures.
#pragma once

#include "Drawings.h"
#include "Movie.h"

namespace bake {

/// What the groups around an element do to it.
struct Surroundings {
    std::string opening, closing;
    Matrix matrix;
    Rect limit = wholeDesk;

    /// The surroundings of the group's children.
    Surroundings inside(const Element& group) const;
    /// An attribute's point or rectangle, which is given in the coordinates of the element's content.
    std::optional<Point> pivotOf(const Element& element) const;
    std::optional<Rect> boxOf(const Element& element) const;
};

using Visitor = std::function<void(const Element&, const Surroundings&)>;

/// Visits the outermost elements that have one of the marks, in file order.
void forEachMarked(const Element& root, Names marks, const Surroundings& around, const Visitor& visit);
/// The root without the elements inside it that have one of the marks.
Element without(const Element& root, Names marks);
/// How many frames the element's content asks for.
int framesOf(const Element& element);

/// The pictures of whatever it cuts stay blank until `paint`, which does them all at once.
class Cutter {
public:
    explicit Cutter(const Drawings& drawings) : drawings(drawings) {}

    std::shared_ptr<Movie> movie(const std::string& id, const Element& element, const Surroundings& around);
    /// One frame of the element as one picture.
    std::shared_ptr<Picture> picture(const Element& element, const Surroundings& around, int frame = 0);
    /// Adds every `movie` and `picture` of the file.
    void collect(const Element& root, Library& library);
    void paint(const Cache& cache);

private:
    struct Part;

    std::shared_ptr<Movie> timeline(const Element& element, const Surroundings& around, bool boxTakesTouches);
    static void divide(const Element& group, const Surroundings& outside, std::vector<Part>& parts);
    Layer layer(const Part& part, int frames);
    Layer markedLayer(Element element, Surroundings around, int frames);
    std::shared_ptr<Picture> share(Picture wanted);

    const Drawings& drawings;
    std::map<std::string, std::shared_ptr<Picture>> unpainted;
};

} // namespace bake
