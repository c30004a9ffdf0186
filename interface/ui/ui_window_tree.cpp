/*
 * Builds and walks a tree of controls. Two vectors own the nodes and the controls, while the links
 * between nodes are plain pointers into them. Both inserts get a node from NewNode and then set
 * its links, and Find steps from the root with Next, which falls back on SkipSubtree at a leaf.
 */
#include "interface/ui/ui_window_tree.h"

UIWindowTree::Node* UIWindowTree::NewNode(std::unique_ptr<UIControlBase> pControl) {
  m_arrNodes.push_back(std::make_unique<Node>());
  Node* pNode = m_arrNodes.back().get();
  // Taken before the move below, which leaves pControl null.
  pNode->pControl = pControl.get();
  m_arrControls.push_back(std::move(pControl));
  return pNode;
}

UIWindowTree::Node* UIWindowTree::InsertUnder(Node* pParent,
                                              std::unique_ptr<UIControlBase> pControl) {
  Node* pNode = NewNode(std::move(pControl));
  pNode->pParent = pParent;
  // Walking the link itself lets an empty child list and a filled one share one append.
  Node** ppLink = &pParent->pFirstChild;
  while (*ppLink) ppLink = &(*ppLink)->pNext;
  *ppLink = pNode;
  return pNode;
}

UIWindowTree::Node* UIWindowTree::InsertAtHead(std::unique_ptr<UIControlBase> pControl) {
  Node* pNode = NewNode(std::move(pControl));
  if (m_pRoot) {
    pNode->pFirstChild = m_pRoot;
    m_pRoot->pParent = pNode;
  }
  m_pRoot = pNode;
  return pNode;
}

UIWindowTree::Node* UIWindowTree::Next(const Node* pNode) {
  return pNode->pFirstChild ? pNode->pFirstChild : SkipSubtree(pNode);
}

UIWindowTree::Node* UIWindowTree::SkipSubtree(const Node* pNode) {
  for (; pNode; pNode = pNode->pParent)
    if (pNode->pNext) return pNode->pNext;
  return nullptr;
}

UIWindowTree::Node* UIWindowTree::Find(const UIControlBase* pControl) const {
  for (Node* pNode = m_pRoot; pNode; pNode = Next(pNode))
    if (pNode->pControl == pControl) return pNode;
  return nullptr;
}

void UIWindowTree::Clear() {
  m_pRoot = nullptr;
  m_arrNodes.clear();
  m_arrControls.clear();
}
