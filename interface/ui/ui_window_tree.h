// The ordered tree of controls: each node has a parent, a next sibling and a first child.
// Walks are pre-order (a node, its children from the first, then its next sibling).
// The tree owns its controls; they live until the tree is cleared.
#pragma once

#include <memory>
#include <vector>

#include "interface/ui/ui_control_base.h"

class UIWindowTree {
 public:
  struct Node {
    Node* pParent = nullptr;  // null for the root
    Node* pNext = nullptr;
    Node* pFirstChild = nullptr;
    UIControlBase* pControl = nullptr;
  };

  bool IsEmpty() const { return m_pRoot == nullptr; }
  Node* Root() const { return m_pRoot; }
  // Appends the control as the last child of the parent node.
  Node* InsertUnder(Node* pParent, std::unique_ptr<UIControlBase> pControl);
  // The control becomes the root; an old root becomes its first child.
  Node* InsertAtHead(std::unique_ptr<UIControlBase> pControl);
  // The node after this one in pre-order, null after the last.
  static Node* Next(const Node* pNode);
  // The first node in pre-order after the node's whole subtree.
  static Node* SkipSubtree(const Node* pNode);
  Node* Find(const UIControlBase* pControl) const;
  size_t Count() const { return m_arrNodes.size(); }
  void Clear();

 private:
  Node* NewNode(std::unique_ptr<UIControlBase> pControl);

  Node* m_pRoot = nullptr;
  std::vector<std::unique_ptr<Node>> m_arrNodes;
  std::vector<std::unique_ptr<UIControlBase>> m_arrControls;
};
