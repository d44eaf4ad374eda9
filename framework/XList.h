#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "framework/Template.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Framework {

// A list of UI rows, each a plain copy of a row template placed under a parent. T is the row's
// component on the root of the template's copy.
template <typename T> class XList : public Engine::Component {
public:
    Engine::Event<T*> OnItemAdded;
    Engine::Event<T*> OnItemRemoved;

    // Layout binding: the row template and the node the rows go under.
    void Bind(std::shared_ptr<Template> itemTemplate, Engine::Node& parent) {
        _itemTemplate = std::move(itemTemplate);
        _parent = parent.handle();
    }

    T* addItem() {
        if (!_itemTemplate || !_parent) throw std::logic_error("row list used before its layout was bound");
        // Rows are never pooled: a removed row is destroyed.
        Engine::Node* copy = _itemTemplate->instantiate(_parent.get());
        copy->setActive(true);
        T* item = copy->getComponent<T>();
        if (!item) throw std::logic_error("row template " + _itemTemplate->path() + " has no row component");
        _items.push_back(Engine::handleOf(item));
        OnItemAdded(item);
        return item;
    }

    // The row at idx (null if something else destroyed it).
    T* getItem(int idx) const { return _items.at(idx).get(); }
    int Count() const { return static_cast<int>(_items.size()); }

    void removeItem(int i) {
        T* item = _items.at(i).get();
        _items.erase(_items.begin() + i);
        OnItemRemoved(item);
        if (item) item->node().destroy();
    }

    void removeAllItems() {
        for (int i = Count() - 1; i >= 0; --i)
            removeItem(i);
        _items.clear();
    }

private:
    std::shared_ptr<Template> _itemTemplate;
    Engine::Handle<Engine::Node> _parent;
    std::vector<Engine::Handle<T>> _items;
};

} // namespace Framework
